# Bash completion for greyport-cli: its commands, their options, the values
# of the mode options, and file names of the kind each place takes.

# The extensions convert reads, in both cases.
_greyport_cli_pictures='bmp|dib|gif|jpg|jpeg|jpe|jfif|png|webp|adn|BMP|DIB|GIF|JPG|JPEG|JPE|JFIF|PNG|WEBP|ADN'

_greyport_cli() {
    local cur prev command word
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    command=
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
            convert|inspect|export) command=$word; break ;;
        esac
    done

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "convert inspect export -h --help --version" -- "$cur"))
        return
    fi

    case $command:$prev in
        convert:--stretch) COMPREPLY=($(compgen -W "none 4:5 fit fit4:5 full" -- "$cur")); return ;;
        convert:--dither) COMPREPLY=($(compgen -W "none pattern random floyd-steinberg atkinson jarvis stucki burkes
            sierra sierra-two-row sierra-lite bayer4 bayer8 blue-noise dbs" -- "$cur")); return ;;
        convert:--resample) COMPREPLY=($(compgen -W "nearest area" -- "$cur")); return ;;
        convert:--brightness|convert:--contrast|convert:--rotate|convert:-j|convert:--jobs|\
        convert:--preview-scale|convert:--title|convert:--description|export:--scale)
            return ;;
        convert:-o|convert:--output) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        export:-o|export:--output|export:--icon) COMPREPLY=($(compgen -f -X '!*.png' -- "$cur") $(compgen -d -- "$cur")); return ;;
    esac

    if [[ $cur == -* ]]; then
        case $command in
            convert) COMPREPLY=($(compgen -W "-o --output --stretch --dither --brightness --contrast --invert
                --rotate --title --description --auto-orient --resample --linear --serpentine -r --recursive -j --jobs -q --quiet --preview
                --preview-scale --icon -h --help" -- "$cur")) ;;
            inspect) COMPREPLY=($(compgen -W "--json --run -h --help" -- "$cur")) ;;
            export) COMPREPLY=($(compgen -W "-o --output --scale --icon -h --help" -- "$cur")) ;;
        esac
        return
    fi

    case $command in
        convert) COMPREPLY=($(compgen -f -X "!*.@($_greyport_cli_pictures)" -- "$cur") $(compgen -d -- "$cur")) ;;
        *) COMPREPLY=($(compgen -f -X '!*.@(adn|ADN)' -- "$cur") $(compgen -d -- "$cur")) ;;
    esac
}

complete -o filenames -F _greyport_cli greyport-cli
